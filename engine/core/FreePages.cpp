#include "engine/core/FreePages.h"

// Any header of the C library tells whether it is glibc.
#include <cstdlib>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace nivaro {

void returnFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace nivaro
