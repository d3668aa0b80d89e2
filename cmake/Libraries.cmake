find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(glm REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# The mixer and SDL_image are loaded when they are first needed, so only their headers are built with.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PictureCodecs REQUIRED SDL2_image)
pkg_check_modules(GL REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(TinyXml REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(RapidJson REQUIRED RapidJSON)

option(NIVARO_JAVA "Build the library for a Java host, which needs a JDK" OFF)
if(NIVARO_JAVA)
    find_package(JNI REQUIRED COMPONENTS JVM)
endif()

# Physics, models and large photos.
pkg_check_modules(TurboJpeg REQUIRED IMPORTED_TARGET libturbojpeg)
# Pictures decoded straight into their own memory.
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Box2D REQUIRED IMPORTED_TARGET box2d)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(TinyObj REQUIRED IMPORTED_TARGET tinyobjloader)
find_path(CHIPMUNK_INCLUDE_DIR chipmunk/chipmunk.h REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
add_library(Chipmunk INTERFACE IMPORTED)
target_include_directories(Chipmunk INTERFACE ${CHIPMUNK_INCLUDE_DIR})
target_link_libraries(Chipmunk INTERFACE ${CHIPMUNK_LIBRARY})
