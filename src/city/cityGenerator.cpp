/*
 * Builds the city's blocks from rand(): clearStores resets the store records, generateCity fills
 * each district's block types, variants and store locations, and layOutStreet then places the
 * blocks by those types, so it has to run after generateCity.
 */
#include "city/cityGenerator.h"

#include <cstdlib>

void clearStores(PlayState& state) {
    for (int id = 0; id < STORE_COUNT; ++id) {
        state.storeLocation[id] = StoreLocation{};
        state.storeTaken[id] = false;
    }
}

void generateCity(PlayState& state) {
    // Stores and fillers alternate along the whole city, not per district.
    // Deliberate oddity, see docs/quirks.md#stores-alternate-across-city
    bool storeNext = true;
    for (int d = 0; d < DISTRICT_COUNT; ++d) {
        for (int b = 0; b < BLOCK_COUNT; ++b) {
            if (b == WEST_STOP_BLOCK || b == EAST_STOP_BLOCK) {
                state.blockType[d][b] = BLOCK_BUS_STOP;
                continue;
            }
            if (b == SUBWAY_BLOCK) {
                state.blockType[d][b] = BLOCK_SUBWAY;
                continue;
            }
            // Only building blocks draw variants; bus stop and subway blocks keep whatever
            // variants they had.
            state.topVariant[d][b] = rand() % TOP_VARIANT_COUNT;
            state.baseVariant[d][b] = rand() % BASE_VARIANT_COUNT;
            // Stores are kinds 0 to STORE_COUNT - 1 and fillers the kinds after them; the flip
            // skips stops and the subway and carries over between districts.
            const int kind = storeNext ? rand() % STORE_COUNT : STORE_COUNT + rand() % FILLER_COUNT;
            state.blockType[d][b] = kind;
            storeNext = !storeNext;
            // Deliberate oddity, see docs/quirks.md#store-at-last-block
            if (kind < STORE_COUNT) {
                // A store kind drawn twice keeps its last block's location.
                state.storeLocation[kind] = StoreLocation{d, b};
            }
        }
    }
}

void layOutStreet(PlayState& state) {
    for (int d = 0; d < DISTRICT_COUNT; ++d) {
        state.blockX[d][0] = FIRST_BLOCK_X;
        for (int b = 1; b < BLOCK_COUNT; ++b) {
            // E.g. block 1 starts at FIRST_BLOCK_X + blockWidth(block 0's type) + PAVEMENT_WIDTH.
            state.blockX[d][b] =
                state.blockX[d][b - 1] + blockWidth(state.blockType[d][b - 1]) + PAVEMENT_WIDTH;
        }
    }
}

int blockWidth(int kind) {
    if (kind == BLOCK_BUS_STOP) {
        return BUS_STOP_WIDTH;
    }
    if (kind == BLOCK_SUBWAY) {
        return SUBWAY_WIDTH;
    }
    return BUILDING_WIDTH;
}
