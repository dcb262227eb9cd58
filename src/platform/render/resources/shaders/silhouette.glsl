#pragma name Orvo/Silhouette
// A replacement shader that draws what casts a shadow in plain white.
#pragma tag RenderType Opaque
#pragma cull Off

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
void main() { o_Color = vec4(1.0); }
#endif
