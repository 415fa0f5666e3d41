// System calls the tests reach for that the WebAssembly runtime does not
// have at all; they fail as a kernel that refuses them would (the tests
// that need them do not apply there and skip first).
#ifdef __EMSCRIPTEN__
#include <sys/mount.h>

#include <cerrno>

extern "C" int mount(const char*, const char*, const char*, unsigned long, const void*) {
    errno = ENOSYS;
    return -1;
}

extern "C" int umount2(const char*, int) {
    errno = ENOSYS;
    return -1;
}
#endif
