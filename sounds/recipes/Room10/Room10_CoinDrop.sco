i "motor"  0   .45 -18 210          ; the slot tips
i "bounce" .4  .5  -11 2500 "metal" ; the ring lands in the tray
i "rattle" .75 .2  -19 1700 40      ; the change runs down
i "bounce" .92 .7  -10 1900 "metal" ; into the cup
