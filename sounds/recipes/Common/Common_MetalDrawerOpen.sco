i "metal"   0   .09 -15 880         ; handle
i "slide"   .06 .6  -13 380 220 380
i "ratchet" .08 .55 -25 640 30 55   ; rollers
i "metal"   .64 .4  -8  190         ; end stop
i "rattle"  .66 .18 -23 1700 35     ; contents
