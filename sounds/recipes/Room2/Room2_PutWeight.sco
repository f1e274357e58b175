i "thud"  0   .22 -8  90          ; iron on oak
i "wood"  0   .18 -10 170
i "metal" .09 .14 -19 1500        ; its ring falls over
i "creak" .2  .4  -17 240 30 60   ; the board complains
