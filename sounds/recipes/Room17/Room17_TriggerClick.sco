i "wood"  0   .04 -14 900  ; the trigger goes down
i "metal" .05 .05 -10 1900 ; and latches
