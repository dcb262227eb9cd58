#pragma name Orvo/Error
// Stands in for a shader that is missing or does not compile.
#pragma cull Off

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
