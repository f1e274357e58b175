; level -23
i "wood"    0   .08 -14 320        ; the treadle
i "motor"   .02 .6  -22 150        ; the wheel runs up
i "ratchet" .04 .26 -12 1300 12 26 ; a short seam
i "ratchet" .3  .28 -12 1300 26 10
i "metal"   .6  .08 -17 1700       ; the needle comes to rest
