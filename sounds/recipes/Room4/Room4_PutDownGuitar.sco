i "swish"  0   .2  -21 700 400
i "thud"   .2  .14 -10 130 ; onto the padded arms
i "drum"   .2  .4  -14 105 ; the body booms
i "wood"   .36 .07 -15 480 ; the neck finds its fork
i "guitar" .21 1.5 -24 43  ; and the open strings stir
i "guitar" .37 1.5 -25 50
