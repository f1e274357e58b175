; level -25
i "wood"  0   .05 -16 850      ; the card tips on its pin
i "swish" .02 .15 -15 900 2200 ; swings over
i "wood"  .15 .08 -10 560      ; and lies flat
