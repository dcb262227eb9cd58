#pragma name Orvo/Depth
// Writes the depth buffer's value as a colour: 0 on the near plane, 1 on the far one.

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
void main() { o_Color = vec4(vec3(gl_FragCoord.z), 1.0); }
#endif
