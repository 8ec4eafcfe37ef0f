# libvexo.so, linked from the objects of every folder.

set(VEXO_VERSION_SCRIPT ${PROJECT_BINARY_DIR}/generated/exports.map)
configure_file(${PROJECT_SOURCE_DIR}/cmake/exports.map.in ${VEXO_VERSION_SCRIPT} @ONLY)

add_library(vexo SHARED)
add_library(Vexo::vexo ALIAS vexo)
add_dependencies(vexo vexo_data)
target_link_libraries(vexo PRIVATE vexo_objects)
target_include_directories(vexo PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
# Programs have routines of their own called box_ or scale_; the library's calls must not bind to those.
target_link_options(vexo PRIVATE LINKER:-Bsymbolic-functions LINKER:--version-script=${VEXO_VERSION_SCRIPT})
# An archive gives up only the routines that something asks for.
list(TRANSFORM VEXO_F2C_ROUTINES PREPEND LINKER:--undefined= OUTPUT_VARIABLE f2cRequests)
target_link_options(vexo PRIVATE ${f2cRequests})
set_target_properties(vexo PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${VEXO_VERSION_SCRIPT})
