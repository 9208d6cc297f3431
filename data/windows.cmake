# What `cmake --install` puts in the Windows build's folder, the portable zip
# and the installer alike: the program, the libraries it loads, the font
# files that give it the look of the Linux build, and their licences. The
# folder is the whole program; nothing is written to the system.
#
#   pentolo.exe                 the game
#   Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll, platforms/qwindows.dll
#   libjpeg-62.dll              opened while the background decodes
#   libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll   the compiler's runtime
#   fonts/                      the same font files the Debian build takes from its packages
#   licences/                   the fonts' licences

install(TARGETS pentolo RUNTIME DESTINATION .)

# Qt's libraries and the Windows platform plugin; the style is Qt's own Fusion, built in.
foreach(_qt Core Gui Widgets)
    install(FILES $<TARGET_FILE:Qt6::${_qt}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)

# libjpeg, by the name the program opens it by (src/platform/CMakeLists.txt).
list(GET JPEG_LIBRARIES 0 _jpeg_import)
get_filename_component(_jpeg_prefix ${_jpeg_import} DIRECTORY)
find_file(PENTOLO_JPEG_DLL_FILE ${PENTOLO_JPEG_DLL} PATHS ${_jpeg_prefix}/../bin NO_DEFAULT_PATH
          REQUIRED)
install(FILES ${PENTOLO_JPEG_DLL_FILE} DESTINATION .)

# The compiler's runtime, which the program and every library above link.
foreach(_runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${_runtime}
                    OUTPUT_VARIABLE _file OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE ${_file} OR NOT EXISTS ${_file})
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not have ${_runtime}")
    endif()
    install(FILES ${_file} DESTINATION .)
endforeach()

# The fonts, from the Debian packages the Linux build draws with (scripts/setup.sh): the
# program registers every file of its fonts folder at start (src/platform/paint/FontFiles_win.cpp).
# Each file is a face the windows draw with, in the weight they ask for (src/platform/paint/Fonts.cpp):
# the System look-alike and, on denser screens, its stand-in Tahoma Bold; Liberation Sans
# regular and bold ("MS Sans Serif", "Arial"); Liberation Mono bold, the list's scores ("Courier
# New" bold); Dancing Script bold, the sheet ("Brush Script MT" bold); Lobster Two, About's
# title; DejaVu Sans regular and bold, what Qt on Linux takes for the default "Sans Serif"
# (message boxes, hints, edit fields, and the captions they are measured against).
set(PENTOLO_WINDOWS_FONTS
    /usr/share/wine/fonts/system.ttf                                      # fonts-wine
    /usr/share/wine/fonts/tahomabd.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf      # fonts-liberation2
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/liberation2/LiberationMono-Bold.ttf
    /usr/share/fonts/opentype/dancingscript/DancingScript-Bold.otf        # fonts-dancingscript
    /usr/share/fonts/opentype/lobster/lobster.otf                         # fonts-lobster
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf                       # fonts-dejavu-core
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
foreach(_font IN LISTS PENTOLO_WINDOWS_FONTS)
    if(NOT EXISTS ${_font})
        message(FATAL_ERROR "${_font} is missing: bash scripts/setup.sh game installs it")
    endif()
endforeach()
install(FILES ${PENTOLO_WINDOWS_FONTS} DESTINATION fonts)
# The same beside the program in the build folder, and for the window tests (tests/).
set(PENTOLO_WINDOWS_FONTS ${PENTOLO_WINDOWS_FONTS} PARENT_SCOPE)
file(COPY ${PENTOLO_WINDOWS_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
foreach(_package fonts-wine fonts-liberation2 fonts-dancingscript fonts-lobster fonts-dejavu-core)
    install(FILES /usr/share/doc/${_package}/copyright DESTINATION licences
            RENAME ${_package}.txt)
endforeach()
