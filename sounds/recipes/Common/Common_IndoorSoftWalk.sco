; Three steps on a carpet.
; level -25
i "thud"  0   .16 -8  105
i "swish" .03 .16 -25 900 500
i "thud"  .34 .16 -10 92
i "swish" .37 .16 -26 800 450
i "thud"  .67 .16 -12 100
i "swish" .7  .18 -28 850 450
