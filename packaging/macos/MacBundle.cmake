# The macOS application bundle (configured on macOS only; nothing here runs on Linux): the
# Info.plist with the version, build number, identifier and the location-usage text, the icon
# made from the same drawing, and the translation catalogues in the bundle's resources, where the
# application looks for them.
function(velmora_make_mac_bundle target)
    set(iconset "${CMAKE_CURRENT_BINARY_DIR}/velmora.iconset")
    set(icns "${CMAKE_CURRENT_BINARY_DIR}/velmora.icns")
    set(svg "${VELMORA_ICON_SVG}")
    set(render_commands "")
    foreach(size IN ITEMS 16 32 128 256 512)
        math(EXPR double "${size} * 2")
        list(APPEND render_commands
            COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${iconset}/icon_${size}x${size}.png" "${svg}"
            COMMAND "${RSVG_CONVERT}" --width ${double} --height ${double} --output "${iconset}/icon_${size}x${size}@2x.png" "${svg}")
    endforeach()
    add_custom_command(OUTPUT "${icns}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${iconset}"
        ${render_commands}
        COMMAND iconutil --convert icns --output "${icns}" "${iconset}"
        DEPENDS "${svg}"
        VERBATIM)
    target_sources(${target} PRIVATE "${icns}")
    set_source_files_properties("${icns}" PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    # "en" holds the English plural forms.
    foreach(language IN LISTS VELMORA_TRANSLATION_LANGUAGES ITEMS en)
        set(catalogue "${VELMORA_BUILD_TRANSLATIONS_DIR}/velmora_${language}.qm")
        target_sources(${target} PRIVATE "${catalogue}")
        set_source_files_properties("${catalogue}" PROPERTIES GENERATED TRUE
                                    MACOSX_PACKAGE_LOCATION Resources/translations)
    endforeach()
    add_dependencies(${target} VelmoraModel_lrelease)
    set_target_properties(${target} PROPERTIES
        MACOSX_BUNDLE TRUE
        MACOSX_BUNDLE_INFO_PLIST "${CMAKE_SOURCE_DIR}/packaging/macos/Info.plist.in")
endfunction()
