/// AddressSanitizer guesses the size of a loaded library's thread-local block, such as the GL driver's, from its
/// address. Once in a few hundred runs it guesses wrong, and the leak check at exit crashes.
extern "C" const char* __asan_default_options() { // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "intercept_tls_get_addr=0";
}
