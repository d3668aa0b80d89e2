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
find_library(CHIPMUNK_ARCHIVE libchipmunk.a)

# A program takes these libraries in whole where the system has their archives, and with them what they need: each
# shared library that it starts with is one more that the loader passes for every symbol that it looks up, the graphics
# driver's too. A shared library, such as the one for Java, takes the shared ones, since the archives are not made to
# be moved. `Linked::NAME` stands for the module NAME, or for `Linked::Chipmunk` the library found above.
set(nivaro_in_program "$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>")
function(nivaro_linked name shared archives)
    add_library(Linked::${name} INTERFACE IMPORTED)
    if(NOT archives MATCHES "NOTFOUND")
        # Each archive after those that need it, for linkers that look only forwards.
        list(REVERSE archives)
        list(REMOVE_DUPLICATES archives)
        list(REVERSE archives)
        list(TRANSFORM archives PREPEND "$<${nivaro_in_program}:")
        list(TRANSFORM archives APPEND ">")
        set(shared "$<$<NOT:${nivaro_in_program}>:${shared}>")
    endif()
    target_link_libraries(Linked::${name} INTERFACE ${shared} ${archives})
endfunction()
function(nivaro_linked_module name)
    set(archives "")
    foreach(library IN LISTS ${name}_STATIC_LIBRARIES)
        # The C library's parts are shared by everything.
        if(NOT library MATCHES "^(c|m|dl|pthread|rt)$")
            unset(archive)
            find_library(archive lib${library}.a HINTS ${${name}_STATIC_LIBRARY_DIRS} NO_CACHE)
            list(APPEND archives ${archive})
        endif()
    endforeach()
    nivaro_linked(${name} PkgConfig::${name} "${archives}")
    target_include_directories(Linked::${name} INTERFACE ${${name}_INCLUDE_DIRS})
endfunction()
nivaro_linked(Chipmunk ${CHIPMUNK_LIBRARY} ${CHIPMUNK_ARCHIVE})
target_include_directories(Linked::Chipmunk INTERFACE ${CHIPMUNK_INCLUDE_DIR})
foreach(module FreeType SQLite TurboJpeg Png)
    nivaro_linked_module(${module})
endforeach()
