i "metal" 0    .12 -12 900         ; a catch lets go
i "slide" .12  .85 -13 340 180 300 ; the pane rolls along its rail
i "thud"  .95  .12 -12 150         ; meets the stop
i "glass" .96  .6  -16 1700        ; and rings
