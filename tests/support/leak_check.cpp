#ifdef __SANITIZE_ADDRESS__

/// The OpenGL driver keeps a few tables for as long as it is loaded. Unloading it with the window would lose the
/// pointers to them, and the leak check would blame every test that draws. So libraries stay loaded to the end.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
