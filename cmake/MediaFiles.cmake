# The files of media/ that the game reads: its 22 pictures and its font. The install takes them
# from this list, the package check looks for each of them in the package, and a unit test holds
# the game's own table of them (src/globals.*) to it.
set(QUORVANE_MEDIA_FILES
    bg.bmp
    playerIdle.bmp
    playerIdleLeft.bmp
    player.bmp
    playerLeft.bmp
    buildingtops.bmp
    buildingbases.bmp
    bussign.bmp
    subwayentrance.bmp
    bus.bmp
    busright.bmp
    businterior.bmp
    subwaystation.bmp
    signs.bmp
    mail.bmp
    missioncomplete.bmp
    randenc.bmp
    randenc2.bmp
    randenc3.bmp
    titlescreen.bmp
    signcredits.bmp
    gameover.bmp
    pf_ronda_seven.ttf)
