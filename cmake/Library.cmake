# libvexo.so, linked from the objects of every folder.

set(VEXO_VERSION_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/exports.map)

add_library(vexo SHARED)
add_library(Vexo::vexo ALIAS vexo)
add_dependencies(vexo vexo_data)
target_link_libraries(vexo PRIVATE vexo_objects)
target_include_directories(vexo PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
# Programs have routines of their own called box_ or scale_; the library's calls must not bind to those.
target_link_options(vexo PRIVATE LINKER:-Bsymbolic-functions LINKER:--version-script=${VEXO_VERSION_SCRIPT})
set_target_properties(vexo PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${VEXO_VERSION_SCRIPT})
