# The program's own pictures, drawn at build time by a small tool and placed beside the databases.
set(HK_PICTURES House1.bmp Bkgsky.bmp Bkgcarml.bmp Bkgmarbl.bmp Bkgyello.bmp Bkgpurpl.bmp)
add_executable(hk_make_pictures ${CMAKE_CURRENT_LIST_DIR}/pictures/MakePictures.cpp)
target_link_libraries(hk_make_pictures PRIVATE Qt6::Gui)
set_target_properties(hk_make_pictures PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(HK_PICTURE_FILES)
foreach(picture IN LISTS HK_PICTURES)
  list(APPEND HK_PICTURE_FILES ${HK_OUTPUT_DIR}/${picture})
endforeach()
add_custom_command(
  OUTPUT ${HK_PICTURE_FILES}
  COMMAND hk_make_pictures ${HK_OUTPUT_DIR}
  DEPENDS hk_make_pictures
  COMMENT "Drawing the program's pictures")
add_custom_target(hk_pictures DEPENDS ${HK_PICTURE_FILES})
add_dependencies(hk_factory_data hk_pictures)
install(FILES ${HK_PICTURE_FILES} DESTINATION lib/hestwick)
