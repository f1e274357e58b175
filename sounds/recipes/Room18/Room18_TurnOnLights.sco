i "rattle" 0   .6  -18 1700 36  ; rings run along the rail
i "swish"  0   .75 -11 350 1000 ; heavy velvet
i "chime"  .55 1.4 -21 74       ; the sun comes in
i "chime"  .7  1.6 -22 81
