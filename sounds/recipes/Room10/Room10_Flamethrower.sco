i "fire"   0   .9  -10 520          ; the flame roars
i "hiss"   0   .75 -20 4200
i "spark"  .25 .35 -18 3600         ; and bites
i "bounce" .75 .55 -11 330 "metal"  ; the bar drops
