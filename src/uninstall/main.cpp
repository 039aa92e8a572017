#include <cstdio>

// The remover itself comes with the installation; until then this program
// only says what it is for.
int main() {
    std::puts("Uninstall: removes an installation of Ostrel.");
    return 0;
}
