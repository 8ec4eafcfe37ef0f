# `cmake --install`. Nothing installed holds an absolute path, so the tree can be moved.

include(CMakePackageConfigHelpers)
set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Vexo)

install(TARGETS vexo EXPORT VexoTargets LIBRARY INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/vexo.h include/vexo_fortran.h TYPE INCLUDE)
install(DIRECTORY ${VEXO_DATA_DIR} TYPE DATA)

# The package depends on nothing, so its exported targets are its whole configuration file.
install(EXPORT VexoTargets NAMESPACE Vexo:: FILE VexoConfig.cmake DESTINATION ${packageDir})
write_basic_package_version_file(generated/VexoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/generated/VexoConfigVersion.cmake DESTINATION ${packageDir})

cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}
  OUTPUT_VARIABLE VEXO_INCLUDE_FROM_LIBDIR)
configure_file(cmake/vexo.pc.in generated/vexo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/generated/vexo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
