; Three light metal rungs.
; level -24
i "thud"   0   .1  -10 150
i "metal"  0   .2  -14 360
i "thud"   .33 .1  -11 160
i "metal"  .33 .2  -15 410
i "squeak" .45 .12 -28 900 1050
i "thud"   .66 .1  -11 170
i "metal"  .66 .24 -15 460
