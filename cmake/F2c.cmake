# libf2c, which provides the numbered units. Its public routines are exported from libvexo.so (see exports.map), so that
# a program translated by f2c shares its units with the library.

find_path(F2C_INCLUDE_DIR f2c.h REQUIRED)
find_library(F2C_LIBRARY libf2c.a REQUIRED)
target_include_directories(vexo_objects SYSTEM PRIVATE ${F2C_INCLUDE_DIR})
target_link_libraries(vexo_objects PUBLIC ${F2C_LIBRARY} ${CMAKE_DL_LIBS} m)
