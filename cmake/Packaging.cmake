# Manual pages and the Debian package.
include(GNUInstallDirs)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The pages are rendered from resources/man at build time; a test keeps their --help blocks in step
# with the programs.
set(MAN_OUTPUTS)
foreach(page marlinq marlinq-cli marlinq-printer-sim)
  set(src ${CMAKE_SOURCE_DIR}/resources/man/${page}.1.in)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.1)
  add_custom_command(OUTPUT ${out}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/man/make_man.py render ${src} ${out}
    COMMAND gzip -9nf ${out}
    DEPENDS ${src} ${CMAKE_SOURCE_DIR}/tools/man/make_man.py
    COMMENT "Rendering the manual page ${page}(1)" VERBATIM)
  list(APPEND MAN_OUTPUTS ${out}.gz)
endforeach()
add_custom_target(manpages ALL DEPENDS ${MAN_OUTPUTS})
install(FILES ${MAN_OUTPUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME marlinq)
set(CPACK_PACKAGE_VENDOR "Marlinq")
set(CPACK_PACKAGE_CONTACT "Marlinq developers <marlinq@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configure and service thermal label printers")
set(CPACK_PACKAGE_DESCRIPTION
    "Marlinq connects to thermal label printers over serial, parallel, USB, Ethernet or Bluetooth,
identifies them, reads and writes their stored settings, calibrates them, checks their status,
sends label commands and files, converts pictures and fonts, and manages printer memory, RFID,
BASIC programs, speech clips and code charts. It comes as a desktop program (marlinq), a
command-line program (marlinq-cli) and a printer emulator (marlinq-printer-sim).")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a Qt platform plugin, which no library links; the print scheduler's and the speech
# engine's libraries are opened at run time, so the shared-library scan does not see them either. The
# label preview and the font tools draw with DejaVu when it is there.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libcups2, libespeak-ng1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-zenhei, fonts-dejavu-core")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
