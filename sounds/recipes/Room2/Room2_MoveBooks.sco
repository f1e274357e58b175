; The drinks machine is rolled aside.
i "slide"  0   1   -11 160 80 150
i "squeak" .15 .3  -25 1300 1600   ; a dry castor
i "glass"  .3  .15 -22 2300        ; the bottles shiver
i "glass"  .55 .15 -23 2700
i "thud"   .98 .3  -9  70          ; it stops
i "debris" 1   .45 -19 2400 "glass" 8
