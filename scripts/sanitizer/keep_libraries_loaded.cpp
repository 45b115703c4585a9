// Linked into every program of the sanitized build (scripts/test-sanitized). Libraries stay
// mapped until the process ends, so that the leak check at exit can still read the memory and
// name the code of the libraries the programs loaded and closed: the graphics driver is closed
// with its display, and what it still holds would otherwise show up as leaks of an unknown
// module that no suppression can name.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
