# The committed media must show exactly what the generators in tools/media/ make from
# their sources, so pictures, font and sources never drift apart.
add_test(NAME Media.CommittedFilesEqualAFreshGeneration
         COMMAND /usr/bin/python3 tools/media/generate.py --check
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# That check compares what the files show (pixels, glyphs, metrics), so it holds across
# library versions that lay the same art out differently, and still sees one changed pixel.
add_test(NAME Media.CheckSeesEveryPixelAndGlyph
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/media/art_check.py
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

# The words the generator gives the web page for each picture: drawn words once each, in
# reading order, wherever they end up; the game's text lines at their places; no scenery.
add_test(NAME Media.PictureWordsForThePage
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/media/words_check.py
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
set_tests_properties(Media.CheckSeesEveryPixelAndGlyph Media.PictureWordsForThePage
                     PROPERTIES ENVIRONMENT "PYTHONPATH=${PROJECT_SOURCE_DIR}/tools/media")
