// The model reader's own code, built in: as a shared library it would be one more for the loader to search at the
// start.
#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>
