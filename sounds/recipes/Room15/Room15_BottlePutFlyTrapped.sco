i "glass" 0    .35 -10 1100     ; the jar is set on the grate
i "metal" 0    .15 -15 380
i "hum"   .3   .7  -20 190      ; a fly comes
i "swish" .9   .15 -20 2400 1500 ; slips down the funnel
i "hum"   1.05 .5  -24 220      ; and bumps about inside
i "glass" 1.2  .1  -21 2600
i "glass" 1.42 .1  -23 2500
