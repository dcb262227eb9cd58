"""Copies of some models for the login scene, which is packaged and so cannot refer to bundles."""

import houses
import islands
import props

NEEDED = {"Sea", "Landmass", "Peak", "Lighthouse", "Sailboat", "Palm", "Cottage", "TownHouse", "Tree", "Pine"}


def files():
    models = [model for maker in (houses, islands, props) for model in maker.files().values()]
    return {f"Backdrop/Backdrop{model.root.name}.glb": model for model in models if model.root.name in NEEDED}
