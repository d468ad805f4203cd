# The README's pictures of the game, under docs/screenshots/ (tools/screenshots/screenshots.py
# says how they are made and judged):
#   make screenshots          all of them
#   make screenshots-game     the title, the street, the list of errands and a battle of wits,
#                             drawn by the game's own code with the headless video driver
#   make screenshots-phone    the web page on a phone in portrait, in the browser test's
#                             Chromium: make it again after a change to the page
SCREENSHOTS = /usr/bin/python3 tools/screenshots/screenshots.py
# The browser test's site and driver folders, so that each is built once.
SCREENSHOTS_WEB_DIR = $(BUILD_DIR)/web

.PHONY: screenshots screenshots-game screenshots-phone

screenshots: screenshots-game screenshots-phone

screenshots-game: check-deps
	cmake -S . -B $(BUILD_DIR) -DBUILD_TESTING=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR) -j $(JOBS) --target quorvane_screenshots
	SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
	    $(SCREENSHOTS) game $(BUILD_DIR)/tools/screenshots/quorvane_screenshots

screenshots-phone:
	scripts/install-deps test web
	$(MAKE) web-site WEB_BUILD_DIR=$(SCREENSHOTS_WEB_DIR)/build
	bash tests/web/install-driver.sh $(SCREENSHOTS_WEB_DIR)/driver
	$(SCREENSHOTS) phone $(SCREENSHOTS_WEB_DIR)/build/site $(SCREENSHOTS_WEB_DIR)/driver
