; level -23
i "grind" 0   .2  -18 420 ; two tiles pass
i "stone" .17 .07 -10 780 ; and seat
i "stone" .24 .07 -12 640
