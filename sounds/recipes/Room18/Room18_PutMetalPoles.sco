i "swish"  0   .15 -20 900 1800     ; the straps come off
i "debris" .1  .7  -10 760 "metal" 9 ; the bars tumble into the tray
i "thud"   .14 .15 -14 120
