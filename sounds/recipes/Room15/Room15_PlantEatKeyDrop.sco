i "hum"    0    .5  -20 215          ; the fly buzzes in
i "snip"   .48  .1  -10 2000         ; the jaws snap
i "splash" .5   .18 -13 520
i "bubble" .85  .12 -11 240          ; a gulp
i "bounce" 1.15 .6  -11 1900 "metal" ; the key lands on the desk
