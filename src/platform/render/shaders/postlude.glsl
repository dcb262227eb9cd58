// Follows the code of every shader, and gives each of them the alpha cutoff.
#if defined(FRAGMENT) && defined(CUTOFF)
#undef main
uniform float u_AlphaCutoff;

void main() {
    UncutMain();
    if (o_Color.a < u_AlphaCutoff) discard;
}
#endif
