i "metal" 0   .12 -13 700         ; a catch
i "slide" .12 .7  -12 240 150 220 ; the books part
i "thud"  .8  .16 -9  140
i "chime" .9  1   -19 90          ; the key gleams
