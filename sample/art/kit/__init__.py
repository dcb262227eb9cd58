"""Shapes, paints and file writers that the sample's art is made from."""
