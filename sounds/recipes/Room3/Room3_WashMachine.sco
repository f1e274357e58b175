i "water"  0    .6  -14 600 45      ; the detergent is poured
i "wood"   .5   .08 -12 420         ; the drawer shuts
i "motor"  .6   1.7 -15 95          ; the drum runs up
i "splash" .8   .35 -15 520         ; and tumbles the shirt
i "splash" 1.2  .35 -14 620
i "splash" 1.55 .3  -16 560
i "water"  1.8  .55 -19 900 70      ; the suds drain
i "chime"  2.35 .9  -14 86          ; done
