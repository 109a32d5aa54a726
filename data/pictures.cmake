# The program's own pictures, drawn at build time by a small tool and placed beside the databases:
# the main-menu picture, the backgrounds and the program icon in the desktop's usual sizes.
set(HK_PICTURES House1.bmp Bkgsky.bmp Bkgcarml.bmp Bkgmarbl.bmp Bkgyello.bmp Bkgpurpl.bmp)
set(HK_ICON_SIZES 16 32 48 64 128 256)
set(HK_ICON_FILES)
foreach(size IN LISTS HK_ICON_SIZES)
  list(APPEND HK_ICON_FILES ${HK_FACTORY_DIR}/hestwick-${size}.png)
endforeach()
add_executable(hk_make_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures/MakePictures.cpp)
target_link_libraries(hk_make_pictures PRIVATE Qt6::Gui)
set_target_properties(hk_make_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(HK_PICTURE_FILES)
foreach(picture IN LISTS HK_PICTURES)
  list(APPEND HK_PICTURE_FILES ${HK_FACTORY_DIR}/${picture})
endforeach()
add_custom_command(
  OUTPUT ${HK_PICTURE_FILES} ${HK_ICON_FILES}
  COMMAND hk_make_pictures ${HK_FACTORY_DIR}
  DEPENDS hk_make_pictures
  COMMENT "Drawing the program's pictures")
hk_copy_beside_program(HK_PICTURE_COPIES ${HK_PICTURE_FILES} ${HK_ICON_FILES})
add_custom_target(hk_pictures DEPENDS ${HK_PICTURE_FILES} ${HK_ICON_FILES} ${HK_PICTURE_COPIES})
add_dependencies(hk_factory_data hk_pictures)
# The program takes its window icon from its own data folder; the desktop takes it from the theme.
install(FILES ${HK_PICTURE_FILES} ${HK_ICON_FILES} DESTINATION ${HK_INSTALL_DATA_DIR})
foreach(size IN LISTS HK_ICON_SIZES)
  install(FILES ${HK_FACTORY_DIR}/hestwick-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME hestwick.png)
endforeach()
