i "swish" 0   .24 -14 500 900 ; the book slides home
i "thud"  .22 .12 -9  160
i "wood"  .38 .05 -16 700     ; another is pushed out
