i "beep"   .05 .12 -23 1175      ; the panel agrees
i "beep"   .19 .2  -23 1568
i "metal"  .42 .14 -10 560       ; two bolts draw back
i "metal"  .53 .18 -9  430
i "squeak" .72 .6  -21 900 620   ; the steel door swings
i "swish"  .72 .6  -22 300 600
i "metal"  1.34 .6 -12 130       ; and meets its stop
