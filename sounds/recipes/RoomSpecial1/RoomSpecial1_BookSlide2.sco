i "swish" 0   .2  -14 650 1100 ; the book slides home
i "thud"  .18 .12 -9  185
i "wood"  .33 .05 -16 820      ; another is pushed out
