# Read by cpack once for each generator: the archive is the portable layout,
# the Debian package the system-wide one. Each is one package, not one per
# component.
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

# Reproducible packages by default: every file and the archives' own entries
# carry the release's time, not the time cpack ran (SOURCE_DATE_EPOCH, which
# the DEB and archive generators honour); a time given by the caller wins.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "${CPACK_VANTORI_RELEASE_EPOCH}")
endif()

if(VANTORI_BUNDLE)
    # `cpack -D VANTORI_BUNDLE=ON`, as the bundle target runs it: the
    # self-contained archive (cmake/Bundle.cmake).
    set(CPACK_COMPONENTS_ALL Bundle)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_PACKAGE_FILE_NAME "vantori-${CPACK_PACKAGE_VERSION}-bundle-${CPACK_SYSTEM_NAME}")
    if(NOT DEFINED CPACK_THREADS)
        # xz on every core: under half the time, for 0.3 % more bytes.
        set(CPACK_THREADS 0)
    endif()
elseif(CPACK_GENERATOR MATCHES "^(TGZ|TXZ|ZIP)$")
    set(CPACK_COMPONENTS_ALL Portable)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
    set(CPACK_PACKAGE_FILE_NAME "vantori-${CPACK_PACKAGE_VERSION}-portable-${CPACK_SYSTEM_NAME}")
elseif(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_COMPONENTS_ALL Runtime)
    set(CPACK_DEB_COMPONENT_INSTALL ON)
endif()
