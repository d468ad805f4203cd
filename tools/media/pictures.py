"""The 22 pictures of the game, by file name, and the package icons."""

import io

from PIL import Image

import buildings
import figure
import scenery
import screens
import signs
import streetfurniture
import vehicles
from canvas import KEY, Canvas


def all_pictures():
    """(file name, canvas) in the order the game loads them."""
    walk = figure.walk_sheet()
    standing = figure.standing()
    drawn = {
        "bg.bmp": scenery.backdrop(),
        "playerIdle.bmp": standing,
        "playerIdleLeft.bmp": standing.mirrored(),
        "player.bmp": walk,
        # The game reads the left sheet from its last frame backwards.
        "playerLeft.bmp": walk.mirrored(),
        "buildingtops.bmp": buildings.tops(),
        "buildingbases.bmp": buildings.bases(),
        "bussign.bmp": streetfurniture.bus_sign(),
        "subwayentrance.bmp": streetfurniture.subway_entrance(),
        "bus.bmp": vehicles.bus_west(),
        "busright.bmp": vehicles.bus_east(),
        "businterior.bmp": vehicles.interior(),
        "subwaystation.bmp": screens.station(standing),
        "signs.bmp": signs.sheet(),
        "mail.bmp": screens.mail(),
        "missioncomplete.bmp": screens.banner(),
        "randenc.bmp": screens.encounter_ready(),
        "randenc2.bmp": screens.encounter_press(),
        "randenc3.bmp": screens.encounter_result(),
    }
    drawn["titlescreen.bmp"] = screens.title(drawn)
    drawn["signcredits.bmp"] = screens.credits()
    drawn["gameover.bmp"] = screens.game_over(standing)
    return list(drawn.items())


# The sizes of the package icon in the hicolor theme, and of the web page's icon that
# browsers install the game with: every one a whole-number scaling of its 16 px tile.
ICON_SIZES = (16, 32, 48, 64, 128, 256)
WEB_ICON_SIZES = (192, 512)
# An iPhone's home screen takes a 180 px icon and fills what is see-through with black.
HOME_SCREEN_ICON_SIZE = 180


def icon_tile():
    """The game's icon: the courier's head on a rounded sky tile, 16 x 16, with the key
    colour outside the tile."""
    tile = Canvas(16, 16)
    tile.round_rect(0, 0, 16, 16, "night1", radius=2)
    tile.round_rect(1, 1, 14, 14, "sky2", radius=1)
    tile.rect(1, 11, 14, 4, "far1")
    tile.paste(figure.SPRITES["icon_head"], 2, 2)
    return tile


def png(image):
    out = io.BytesIO()
    image.save(out, "PNG")
    return out.getvalue()


def icons(sizes=ICON_SIZES):
    """(size, PNG bytes) of the game's icon scaled by whole pixels; outside the tile it is
    transparent."""
    image = icon_tile().image.convert("RGBA")
    image.putdata([(0, 0, 0, 0) if p[:3] == KEY else p for p in image.getdata()])
    return [(size, png(image.resize((size, size), Image.NEAREST))) for size in sizes]


def home_screen_icon():
    """(size, PNG bytes) of the icon for an iPhone's home screen: opaque, the tile at the
    largest whole scale that fits, centred on the tile's own dark edge colour, which also
    fills its corners."""
    tile = icon_tile()
    tile.replace("key", "night1")
    scale = HOME_SCREEN_ICON_SIZE // tile.width
    icon = Canvas(HOME_SCREEN_ICON_SIZE, HOME_SCREEN_ICON_SIZE, "night1")
    margin = (HOME_SCREEN_ICON_SIZE - tile.width * scale) // 2
    icon.paste(tile.image.resize((tile.width * scale,) * 2, Image.NEAREST), margin, margin)
    return HOME_SCREEN_ICON_SIZE, png(icon.image)
