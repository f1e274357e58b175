i "wood"  0   .04 -8  1100 ; switch
i "spark" .05 .1  -21 3200 ; the lamp stutters
i "glass" .07 .1  -23 3100
i "glass" .2  .14 -22 3300
i "hum"   .19 .9  -22 100  ; and settles
