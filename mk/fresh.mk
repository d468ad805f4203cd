# `make fresh-check [SUITE=trixie]`: a newcomer's `make play` and `make test` in a freshly
# bootstrapped Debian with nothing installed, Debian 12 (bookworm) unless SUITE names
# another release (scripts/fresh-check says what it proves and how).
SUITE ?= bookworm

.PHONY: fresh-check

fresh-check:
	scripts/install-deps fresh
	scripts/fresh-check $(SUITE)
