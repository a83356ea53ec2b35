# The application's icon drawn at fixed sizes from its one SVG at build time (rsvg-convert).
set(VELMORA_ICON_SVG "${PROJECT_SOURCE_DIR}/packaging/icons/velmora.svg")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders the icon at each of SIZES into <directory>/<size>x<size>/<name>.png and sets
# `out_var` to the list of files.
function(velmora_render_icon out_var directory name)
    set(pngs "")
    foreach(size IN LISTS ARGN)
        set(png "${directory}/${size}x${size}/${name}.png")
        add_custom_command(OUTPUT "${png}"
            COMMAND "${CMAKE_COMMAND}" -E make_directory "${directory}/${size}x${size}"
            COMMAND "${RSVG_CONVERT}" --width ${size} --height ${size} --output "${png}" "${VELMORA_ICON_SVG}"
            DEPENDS "${VELMORA_ICON_SVG}"
            COMMENT "Rendering the ${size} px icon"
            VERBATIM)
        list(APPEND pngs "${png}")
    endforeach()
    set(${out_var} "${pngs}" PARENT_SCOPE)
endfunction()
