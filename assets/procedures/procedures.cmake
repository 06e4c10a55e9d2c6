# The animation frames of the guided procedures and the cleaning screen: each frame is composed
# from the parts in kit/ by its line in frames.txt, so that all frames share one look and the
# frames of a step differ only where the work goes on. A frame whose name starts with * is drawn
# for every language, with its caption in that language's words (captions below).
# Frames are drawn on a 900 x 520 canvas and rendered at 720 x 416, so that on a tablet the
# button under a frame stays in view.
# Expects `out`, `languages` and `built` from the including file; appends the pictures to `built`.
set(kit ${CMAKE_CURRENT_LIST_DIR}/kit)
set(table ${CMAKE_CURRENT_LIST_DIR}/frames.txt)
set(composed ${CMAKE_BINARY_DIR}/procedure-frames)
file(GLOB parts CONFIGURE_DEPENDS ${kit}/*.svgpart)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table} ${parts})

# The captions of the frames that differ by language.
set(say_close_en "Close")
set(say_close_ja "閉じる")
set(say_close_de "Schließen")
set(say_close_fr "Fermer")
set(say_close_it "Chiudere")
set(say_close_es "Cerrar")
set(say_close_pt "Fechar")
set(say_close_ar "أغلق")
set(say_tighten_en "Tighten")
set(say_tighten_ja "締める")
set(say_tighten_de "Festziehen")
set(say_tighten_fr "Serrer")
set(say_tighten_it "Stringere")
set(say_tighten_es "Apretar")
set(say_tighten_pt "Apertar")
set(say_tighten_ar "اربط")

# Close-ups: the part of the machine where the hands work, drawn larger. Marks that say how the
# work stands (done, wait) keep their size and place.
set(overlays check wait)
set(zoom_R "translate(450 260) scale(1.5) translate(-720 -215)")
set(zoom_L "translate(450 260) scale(1.6) translate(-200 -220)")
set(zoom_front "translate(450 260) scale(1.6) translate(-450 -330)")
set(zoom_valve "translate(450 260) scale(1.6) translate(-740 -330)")
set(zoom_bottle "translate(450 260) scale(1.6) translate(-560 -400)")
# Where those marks move in each close-up, clear of the cover.
set(marks_R "-250 0")
set(marks_L "300 0")
set(marks_front "320 0")
set(marks_valve "-250 330")
set(marks_bottle "-250 330")

# Writes one frame's SVG from its parts; `lang` picks the captions. A part zoom:WHERE draws the
# whole frame as a close-up.
function(compose_frame file parts lang)
  set(body "")
  set(caption "")
  set(marks "")
  set(zoom "")
  foreach(part ${parts})
    if(part MATCHES "^zoom:(.+)$")
      set(zoom "${zoom_${CMAKE_MATCH_1}}")
      set(shift "${marks_${CMAKE_MATCH_1}}")
    elseif(part IN_LIST overlays)
      file(READ ${kit}/${part}.svgpart piece)
      string(APPEND marks "${piece}")
    elseif(part MATCHES "^say:(.+)$")
      set(word "${say_${CMAKE_MATCH_1}_${lang}}")
      string(APPEND caption "<rect x=\"300\" y=\"436\" width=\"300\" height=\"72\" rx=\"36\" fill=\"#45b2f3\"/>"
             "<text x=\"450\" y=\"484\" font-family=\"sans-serif\" font-size=\"38\" font-weight=\"bold\" "
             "fill=\"#ffffff\" text-anchor=\"middle\">${word}</text>\n")
    else()
      if(NOT EXISTS ${kit}/${part}.svgpart)
        message(FATAL_ERROR "frames.txt: no kit part '${part}'")
      endif()
      file(READ ${kit}/${part}.svgpart piece)
      string(APPEND body "${piece}")
    endif()
  endforeach()
  if(zoom)
    set(body "<g transform=\"${zoom}\">${body}</g>\n")
    set(marks "<g transform=\"translate(${shift})\">${marks}</g>")
  endif()
  string(APPEND caption "${marks}")
  file(WRITE ${file}.new
       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"416\" viewBox=\"0 0 900 520\">\n"
       "<rect width=\"900\" height=\"520\" fill=\"#ffffff\"/>\n${body}${caption}</svg>\n")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()

function(render_frame svg png)
  get_filename_component(dir ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                     COMMAND ${RSVG_CONVERT} -o ${png} ${svg}
                     DEPENDS ${svg} VERBATIM)
  set(built ${built} ${png} PARENT_SCOPE)
endfunction()

file(STRINGS ${table} frame_lines ENCODING UTF-8 REGEX "^[^#].*:")
foreach(line ${frame_lines})
  string(REGEX MATCH "^(\\*?)([^:]+):(.*)$" _ "${line}")
  set(localized "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" parts)
  separate_arguments(parts UNIX_COMMAND "${parts}")
  if(localized)
    foreach(lang ${languages})
      set(svg ${composed}/${lang}/animation_${name}.svg)
      compose_frame(${svg} "${parts}" ${lang})
      render_frame(${svg} ${out}/images/${lang}/animation/animation_${name}.png)
    endforeach()
  else()
    set(svg ${composed}/animation_${name}.svg)
    compose_frame(${svg} "${parts}" en)
    render_frame(${svg} ${out}/images/animation/animation_${name}.png)
  endif()
endforeach()
